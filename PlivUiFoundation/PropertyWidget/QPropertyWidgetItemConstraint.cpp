#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraint.h"

QPropertyWidgetItemConstraint::QPropertyWidgetItemConstraint() = default;

QPropertyWidgetItemConstraint::~QPropertyWidgetItemConstraint() = default;
