#include "core/trash.h"
