#pragma once
#include "meta/Sdk.h"
