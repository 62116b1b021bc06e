#include "PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h"

QPropertyViewEditorFactory::~QPropertyViewEditorFactory() = default;
