#pragma once

#include "core/store/Hosts.h"

namespace compact {

QStringList engineLabels();

/// The addresses to open, in order, for a search with the engine `label`. Fails when a host that it needs is not set.
os::Result<QStringList> searchAddresses(const core::Hosts& hosts, const QString& label, const QString& keyword);

} // namespace compact
