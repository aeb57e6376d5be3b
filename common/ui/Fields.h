#pragma once

#include "ui/fields/ChoiceFields.h"
#include "ui/fields/DateField.h"
#include "ui/fields/FieldSet.h"
#include "ui/fields/TextFields.h"
#include "ui/fields/ValueLabel.h"
