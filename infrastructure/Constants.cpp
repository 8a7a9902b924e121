#include "infrastructure/Constants.h"
