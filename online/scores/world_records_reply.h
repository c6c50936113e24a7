// The reply of "records.php": the world record of built-in hills, LF lines of
// "CID\tHID\tholder\tdistance", each stored as the hill's global record. The first line that is
// short of a field or holds a number that does not parse ends the reading, logged as
// "RECORDS ERROR: "; the lines before it stay stored. Empty lines are passed over.
#pragma once

#include <string_view>

void StoreWorldRecords(std::string_view reply);
