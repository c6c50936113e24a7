// AddressTable: the process's table of script addresses, built from the base address in use
// (GlobalVariables::linkBase) when a request first asks for it. The validation handshake calls
// RegenLinks after each connection error, so the table never keeps a scheme the base has left.
#pragma once

#include "online/requests/script_addresses.h"

#include <optional>

class AddressTable {
public:
    static const ScriptAddresses& Links();
    static void RegenLinks();

    // Not built, as at program start; the process-state reset calls it.
    static void Reset() { links.reset(); }

private:
    static inline std::optional<ScriptAddresses> links;
};
