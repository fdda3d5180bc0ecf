#include "platform/interface_language.h"
#include "platform/button.h"
