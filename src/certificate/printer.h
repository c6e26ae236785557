#pragma once
// The printing module, loaded from beside the program when the win window
// first needs it.

#include "print/printing.h"

namespace qm {

// The module, or null when it cannot be loaded: then the computer has no
// printer as far as the program can tell, and printing fails with its message.
const PrintingModule* printingModule();

// The printer to use, empty when there is none (or no module).
QString printerName();

}  // namespace qm
