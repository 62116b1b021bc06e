// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyWidgetItemBool.h"

#include "PlivUiFoundation/PropertyWidget/ItemPainting_p.h"
#include "PlivUiFoundation/PropertyWidget/PropExchangeHelpers_p.h"
#include "PlivUiFoundation/PropertyWidget/PropertyWidgetItemAccess_p.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetItemConstraints.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidgetView.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>

namespace {

const char* const CheckBoxStyleSheet = "QCheckBox { padding-left: 3px; } ";

// The first choice with text other than the one at index skip, so that two choices given
// the same text are still told apart.
int findTextExcept(const QPropertyWidgetItemConstraints* constraints, const QString& text, int skip)
{
    for (int i = 0; i < constraints->count(); ++i) {
        if (i != skip && constraints->constraintText(i) == text)
            return i;
    }
    return -1;
}

} // namespace

PropertyWidgetItemBool::PropertyWidgetItemBool()
{
    init(false);
}

PropertyWidgetItemBool::PropertyWidgetItemBool(const QString& caption)
    : PropertyWidgetItem(caption)
{
    init(false);
}

PropertyWidgetItemBool::~PropertyWidgetItemBool()
{
    delete m_paintCheckBox.data();
}

void PropertyWidgetItemBool::init(bool value)
{
    m_trueText = tr("是");
    m_falseText = tr("否");
    setEditorType(EditorType_ComboBox);
    m_value = QVariant(value);
    constraints()->addConstraint(m_trueText, QVariant(true));
    constraints()->addConstraint(m_falseText, QVariant(false));
    m_checkBoxStyle = false;
}

bool PropertyWidgetItemBool::isCheckBoxStyle() const
{
    return m_checkBoxStyle;
}

void PropertyWidgetItemBool::setCheckBoxStyle(bool checkBoxStyle)
{
    m_checkBoxStyle = checkBoxStyle;
}

bool PropertyWidgetItemBool::setTrueFalseText(const QString& newTrueText, const QString& newFalseText)
{
    QPropertyWidgetItemConstraints* list = constraints();
    const int trueIndex = list->findText(m_trueText);
    if (trueIndex < 0)
        return false;
    // Looked up before the rename: a new true text equal to the old false text must not
    // make the renamed choice pass for the false one.
    const int falseIndex = findTextExcept(list, m_falseText, trueIndex);
    list->setConstraintText(trueIndex, newTrueText);
    m_trueText = newTrueText;
    if (falseIndex < 0)
        return false;
    list->setConstraintText(falseIndex, newFalseText);
    m_falseText = newFalseText;
    return true;
}

bool PropertyWidgetItemBool::setValueText(QString& oldText, const QString& newText)
{
    const int index = constraints()->findText(oldText);
    if (index < 0)
        return false;
    constraints()->setConstraintText(index, newText);
    return true;
}

bool PropertyWidgetItemBool::eventFilter(QObject* watched, QEvent* event)
{
    auto* checkBox = qobject_cast<QCheckBox*>(watched);
    if (!checkBox || event->type() != QEvent::MouseButtonRelease
        || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return PropertyWidgetItem::eventFilter(watched, event);

    // Toggled here rather than by the check box, so that the value is already current when
    // the delegate commits the editor.
    const bool checked = !checkBox->isChecked();
    m_value = QVariant(checked);
    checkBox->setChecked(checked);
    checkBox->setText(textFor(checked));
    checkBox->setDown(false); // it saw the press but will not see this release
    return true;
}

void PropertyWidgetItemBool::setValue(const QVariant& value)
{
    if (value.userType() != QMetaType::Bool || value.toBool() == this->value().toBool())
        return;
    QPropertyWidgetItem::setValue(value);
}

void PropertyWidgetItemBool::paint(QPainter* painter, const QStyleOptionViewItem& option) const
{
    if (!m_checkBoxStyle) {
        PropertyWidgetItem::paint(painter, option);
        return;
    }
    pliv::fillSelectedCell(painter, option);
    if (option.rect.isEmpty())
        return;
    // Made on first use: a grid of many boolean items need not carry a widget for each.
    if (!m_paintCheckBox)
        m_paintCheckBox = new QCheckBox;
    // Parented to the view (and hidden) so that it takes on the view's style and palette.
    QWidget* host = view();
    if (host && m_paintCheckBox->parentWidget() != host)
        m_paintCheckBox->setParent(host);
    m_paintCheckBox->resize(option.rect.size());
    prepareCheckBox(m_paintCheckBox, value().toBool());
    QPixmap pixmap(option.rect.size());
    pixmap.fill(Qt::transparent);
    m_paintCheckBox->render(&pixmap, QPoint(), QRegion(),
                            QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->drawPixmap(option.rect.topLeft(), pixmap);
}

QWidget* PropertyWidgetItemBool::createEditor(QWidget* parent)
{
    if (!m_checkBoxStyle)
        return PropertyWidgetItem::createEditor(parent);
    auto* checkBox = new QCheckBox(parent);
    prepareCheckBox(checkBox, value().toBool());
    checkBox->installEventFilter(this);
    return checkBox;
}

QVariant PropertyWidgetItemBool::editorData(QWidget* editor)
{
    auto* checkBox = qobject_cast<QCheckBox*>(editor);
    if (m_checkBoxStyle && checkBox)
        return QVariant(checkBox->checkState() == Qt::Checked);
    return PropertyWidgetItem::editorData(editor);
}

void PropertyWidgetItemBool::setEditorData(QWidget* editor, const QVariant& value) const
{
    auto* checkBox = qobject_cast<QCheckBox*>(editor);
    if (m_checkBoxStyle && checkBox)
        checkBox->setCheckState(value.toBool() ? Qt::Checked : Qt::Unchecked);
    else
        PropertyWidgetItem::setEditorData(editor, value);
}

void PropertyWidgetItemBool::leftButtonDown(const QPoint& pos)
{
    Q_UNUSED(pos)
    if (m_checkBoxStyle)
        setValue(QVariant(!value().toBool()));
}

QString PropertyWidgetItemBool::valueToDisplayText(const QVariant& value) const
{
    return textFor(value.toBool());
}

QVariant PropertyWidgetItemBool::valueFromDisplayText(const QString& text) const
{
    if (!m_checkBoxStyle) {
        const int index = constraints()->findText(text);
        if (index >= 0)
            return constraints()->constraintData(index);
    }
    return QVariant(text);
}

void PropertyWidgetItemBool::DoPropExchange(pliv::IPropExchange* exchange)
{
    // Made once: a wide literal passed as std::wstring allocates on every call.
    static const std::wstring trueFalseTextKey(L"TrueFalseText"), checkBoxStyleKey(L"CheckBoxStyle");
    using pliv::PropExchangeUtils::PX_Value;
    PropertyWidgetItem::DoPropExchange(exchange);
    if (!exchange)
        return;
    // Without the entry in the library's own archive, the texts would come back as they are
    // and the split below would change nothing, unless one of them holds a comma.
    const auto archive = pliv::XmlPropExchangeShortcut::loading(exchange);
    if (archive && !archive.contains(trueFalseTextKey)
        && !m_trueText.contains(QLatin1Char(',')) && !m_falseText.contains(QLatin1Char(','))) {
        PX_Value(exchange, checkBoxStyleKey, m_checkBoxStyle);
        return;
    }
    QString texts = m_trueText + QLatin1Char(',') + m_falseText;
    PX_Value(exchange, trueFalseTextKey, texts);
    PX_Value(exchange, checkBoxStyleKey, m_checkBoxStyle);
    if (!exchange->IsLoading())
        return;
    const QStringList parts = texts.split(QLatin1Char(','));
    if (parts.size() < 2)
        return;
    // The choices follow the texts, so that the shown text and the choice offered agree.
    setTrueFalseText(parts.at(0), parts.at(1));
    m_trueText = parts.at(0);
    m_falseText = parts.at(1);
}

void PropertyWidgetItemBool::DoValueExchange(pliv::IPropExchange* exchange)
{
    bool flag = value().toBool();
    if (pliv::PropExchangeHelpers::exchangeValue(exchange, PropertyWidgetItemAccess::propName(*this), flag, false, true))
        QPropertyWidgetItem::setValue(QVariant(flag));
}

QString PropertyWidgetItemBool::textFor(bool value) const
{
    return value ? m_trueText : m_falseText;
}

void PropertyWidgetItemBool::prepareCheckBox(QCheckBox* checkBox, bool checked) const
{
    // Painting prepares the same check box for every cell; re-polishing it each time is costly.
    const QString styleSheet = QString::fromLatin1(CheckBoxStyleSheet);
    if (checkBox->styleSheet() != styleSheet)
        checkBox->setStyleSheet(styleSheet);
    checkBox->setChecked(checked);
    checkBox->setText(textFor(checked));
    checkBox->setAutoFillBackground(true);
}
