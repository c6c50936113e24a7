// ComplexSpecialProperties: venue options (the advanced landing slope with its extensions).
#pragma once

struct ComplexSpecialProperties {
    static constexpr const char* XmlName = "ComplexSpecialProperties";

    int use_advaced_slope = 0;

    template <class V>
    void Members(V& v) {
        v.Field("use_advaced_slope", use_advaced_slope);
    }
    bool operator==(const ComplexSpecialProperties&) const = default;
};
