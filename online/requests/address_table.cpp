/*
 * Builds the table on first use; the returned reference holds until Reset.
 */
#include "online/requests/address_table.h"

#include "foundation/settings/global_variables.h"

const ScriptAddresses& AddressTable::Links() {
    if (!links) RegenLinks();
    return *links;
}

void AddressTable::RegenLinks() { links = ScriptAddresses::Build(GlobalVariables::linkBase()); }
