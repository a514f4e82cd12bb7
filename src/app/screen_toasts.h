#pragma once

#include <memory>

#include "platform/journal.h"
#include "platform/toasts.h"

namespace app {

/// Draws each toast as a pill above the banner, and notes it in the journal.
std::unique_ptr<platform::Toasts> makeScreenToasts(platform::Journal& journal);

}  // namespace app
