// MyTuple: a pair with value equality, used as a dictionary key (a hill's simulation results
// are keyed by a wind index and a distance bound). Written to the hill file as a record
// "MyTupleOf" + the two type names, holding "Value1" and "Value2".
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace xml_io {
template <typename T>
std::string ItemName();
}

template <typename T1, typename T2>
class MyTuple {
public:
    MyTuple() = default;
    MyTuple(T1 value1, T2 value2) : Value1(std::move(value1)), Value2(std::move(value2)) {}

    T1 Value1{};
    T2 Value2{};

    bool Equals(const MyTuple& other) const { return Value1 == other.Value1 && Value2 == other.Value2; }
    bool operator==(const MyTuple& other) const { return Equals(other); }
    // The two hashes combined by exclusive or; an enumeration hashes to its value.
    size_t GetHashCode() const { return HashOf(Value1) ^ HashOf(Value2); }

    static inline const std::string XmlName = "MyTupleOf" + xml_io::ItemName<T1>() + xml_io::ItemName<T2>();
    template <class V>
    void Members(V& v) {
        v.Field("Value1", Value1);
        v.Field("Value2", Value2);
    }

private:
    template <typename T>
    static size_t HashOf(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<size_t>(static_cast<std::underlying_type_t<T>>(value));
        else
            return std::hash<T>{}(value);
    }
};

template <typename T1, typename T2>
struct std::hash<MyTuple<T1, T2>> {
    size_t operator()(const MyTuple<T1, T2>& tuple) const { return tuple.GetHashCode(); }
};
