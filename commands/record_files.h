// The files beside a record that the record commands read too: a WTHOR
// database names its players and tournaments only in its companion files.
#pragma once

#include <string>

#include "records/wthor.h"

namespace orvan {

// The names of the .JOU and .TRN files in the folder of the database at
// `path`, in any case of the extension: WTHOR.JOU and WTHOR.TRN when there,
// else the only file of each kind. None where none is found or readable.
WthorNames CompanionNames(const std::string& path);

}  // namespace orvan
