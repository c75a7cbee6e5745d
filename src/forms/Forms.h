#pragma once
// Everything a dialog unit needs.

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/ComponentClasses.h"
#include "forms/DescriptionError.h"
#include "forms/Dialogs.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/OpenDialog.h"
#include "forms/StringGrid.h"
