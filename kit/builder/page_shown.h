#pragma once

namespace kit {

// What a change of the main window's page means to a builder: its own page came up, the
// Register Access page came up (which leaves the File menu as it was), or another page did.
enum class PageShown { OwnPage, RegisterAccess, OtherPage };

}  // namespace kit
