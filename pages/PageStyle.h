#pragma once

#include "model/PageStyle.h"
