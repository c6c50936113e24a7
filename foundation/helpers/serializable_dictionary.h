// SerializableDictionary: a dictionary with unique keys that keeps its entries in the order they
// were added and writes itself to XML as one "item" per entry holding a "key" and a "value"
// element, each a complete element of the record serializer. It carries a hill's simulation
// results inside the hill file, and the settings presets of the settings screen.
#pragma once

#include "hill/file/custom_xml_serialization.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename TKey, typename TValue>
class SerializableDictionary {
public:
    using Entry = std::pair<TKey, TValue>;
    static constexpr const char* XmlName = "dictionary";

    SerializableDictionary() = default;

    size_t Count() const { return entries.size(); }
    bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
    // False (and nothing changes) when the key is already there.
    bool TryAdd(const TKey& key, TValue value) {
        if (ContainsKey(key)) return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    // The value of the key, added with a default value when missing.
    TValue& operator[](const TKey& key) {
        if (TValue* found = Find(key)) return *found;
        entries.emplace_back(key, TValue{});
        return entries.back().second;
    }
    TValue* Find(const TKey& key) {
        for (Entry& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    const TValue* Find(const TKey& key) const {
        for (const Entry& e : entries)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Remove(const TKey& key) {
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        if (it == entries.end()) return false;
        entries.erase(it);
        return true;
    }
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }

    void WriteXml(xml_io::TextOut& out, int depth, std::string_view name = XmlName) const {
        if (entries.empty()) {
            xml_io::EmptyTag(out, name, depth);
            return;
        }
        xml_io::OpenTag(out, name, depth);
        for (const Entry& e : entries) {
            xml_io::OpenTag(out, "item", depth + 1);
            xml_io::OpenTag(out, "key", depth + 2);
            xml_io::WriteMember(out, xml_io::ItemName<TKey>(), e.first, depth + 3);
            xml_io::CloseTag(out, "key", depth + 2);
            xml_io::OpenTag(out, "value", depth + 2);
            xml_io::WriteMember(out, xml_io::ItemName<TValue>(), e.second, depth + 3);
            xml_io::CloseTag(out, "value", depth + 2);
            xml_io::CloseTag(out, "item", depth + 1);
        }
        xml_io::CloseTag(out, name, depth);
    }

    // Adds the entries of the element to what the dictionary holds. Any other structure, or a key
    // that is already there, throws HillFileError and ends the read of the whole document.
    void ReadXml(const XmlNode& node) {
        for (XmlNode item = xml_io::FirstElement(node); item; item = xml_io::OrderedReader::NextElement(item)) {
            if (std::string_view(item.name()) != "item")
                throw HillFileError("dictionary: expected item, found " + std::string(item.name()));
            XmlNode keyNode = xml_io::FirstElement(item);
            if (!keyNode || std::string_view(keyNode.name()) != "key")
                throw HillFileError("dictionary: item without key");
            XmlNode valueNode = xml_io::OrderedReader::NextElement(keyNode);
            if (!valueNode || std::string_view(valueNode.name()) != "value")
                throw HillFileError("dictionary: item without value");
            XmlNode keyElement = xml_io::FirstElement(keyNode);
            XmlNode valueElement = xml_io::FirstElement(valueNode);
            if (!keyElement || !valueElement) throw HillFileError("dictionary: empty key or value");
            TKey key{};
            TValue value{};
            xml_io::ReadMember(keyElement, key);
            xml_io::ReadMember(valueElement, value);
            if (!TryAdd(key, std::move(value))) throw HillFileError("dictionary: the same key twice");
        }
    }

private:
    std::vector<Entry> entries;
};
