#include "platform/interface_language.h"
#include "platform/wrapping_check_box.h"
