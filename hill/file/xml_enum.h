// XmlEnum: how an enumeration of the hill model is written in the hill file (by value name).
// Each stored enumeration specialises it with TypeName, Name(value) and FromName(text).
#pragma once

template <typename E>
struct XmlEnum;
