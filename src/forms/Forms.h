#pragma once
// Everything a dialog unit needs.

#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/CheckBox.h"
#include "forms/ComboBox.h"
#include "forms/ComponentClasses.h"
#include "forms/DescriptionError.h"
#include "forms/Dialogs.h"
#include "forms/Edit.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/OpenDialog.h"
#include "forms/Panel.h"
#include "forms/SavePictureDialog.h"
#include "forms/StringGrid.h"
#include "forms/UpDown.h"
