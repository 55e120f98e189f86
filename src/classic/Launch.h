#pragma once

#include <QString>

/// Tavrelo's two ways of opening an address. Neither tells of a failure.
namespace classic {

/// Starts the program for HTML documents, whatever the address's scheme, and asks it over DDE to open the address.
/// Where no server takes the request, the address goes to the shell. So it does, with no start before it, where the
/// program's command holds a placeholder, which the browser would take for an address.
void LJWEB(const QString& address);

void openThroughShell(const QString& address);

} // namespace classic
