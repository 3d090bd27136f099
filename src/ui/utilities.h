// The string, number, byte and file helpers shared by every part of both programs.
#pragma once

#include "ui/binary_utilities.h"
#include "ui/colour_name.h"
#include "ui/io_errors.h"
#include "ui/text_utilities.h"
#include "ui/file_utilities.h"
