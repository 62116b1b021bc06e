// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PlivDesignerPlugins.h"

#include "PlivUiFoundation/PropertyView/QPropertyViewTree.h"
#include "PlivUiFoundation/PropertyWidget/QPropertyWidget.h"
#include "PlivUiFoundation/QWidget/QColorComboBox.h"
#include "PlivUiFoundation/QWidget/QColorEdit.h"
#include "PlivUiFoundation/QWidget/QLineEditWithButton.h"
#include "PlivUiFoundation/QWidget/QLineTypeComboBox.h"
#include "PlivUiFoundation/QWidget/QLineWeightComboBox.h"
#include "PlivUiFoundation/QWidget/QLineWidthComboBox.h"
#include "PlivUiFoundation/QWidget/QRealSpin.h"
#include "PlivUiFoundation/QWidget/QTitleBar.h"

#include <QtGui/QIcon>

namespace {

// Presents the library's standalone widgets to Qt Designer. The collection's constructor holds a
// table of entries, each with a class name, header, default object name, tool tip, size and
// factory, and wraps each entry in a plugin object. Designer gets those objects from
// customWidgets() and asks them for names, the form XML and new widgets, which are answered from
// the stored entry. The make template supplies the factory for a widget that can be built from a
// parent alone. Adding a widget means adding a table entry and its include.
template <typename Widget>
QWidget* make(QWidget* parent)
{
    return new Widget(parent);
}

// The header path is derived from the folder and class name: "QWidget" and "QColorEdit" give
// PlivUiFoundation/QWidget/QColorEdit.h. The class name must therefore match both the C++ class
// and its file name.
PlivWidgetPlugin::Entry entry(const char* className, const char* folder, const char* objectName,
                              const char* toolTip, QSize size, std::function<QWidget*(QWidget*)> create)
{
    return {QString::fromLatin1(className),
            QStringLiteral("PlivUiFoundation/%1/%2.h").arg(QLatin1String(folder), QLatin1String(className)),
            QString::fromLatin1(objectName), QString::fromLatin1(toolTip), size, std::move(create)};
}

} // namespace

PlivWidgetPlugin::PlivWidgetPlugin(Entry entry, QObject* parent)
    : QObject(parent)
    , m_entry(std::move(entry))
{
}

QString PlivWidgetPlugin::name() const
{
    return m_entry.className;
}

QString PlivWidgetPlugin::group() const
{
    return QStringLiteral("PlivUiFoundation");
}

QString PlivWidgetPlugin::toolTip() const
{
    return m_entry.toolTip;
}

QString PlivWidgetPlugin::whatsThis() const
{
    return m_entry.toolTip;
}

QString PlivWidgetPlugin::includeFile() const
{
    // Ends up in the code generated from a form, so it must resolve from the host's include path.
    return m_entry.header;
}

QIcon PlivWidgetPlugin::icon() const
{
    // A null icon leaves the picture to Designer.
    return QIcon();
}

bool PlivWidgetPlugin::isContainer() const
{
    // Keeps Designer from treating the widget as a parent for others dropped on it.
    return false;
}

QWidget* PlivWidgetPlugin::createWidget(QWidget* parent)
{
    return m_entry.create(parent);
}

bool PlivWidgetPlugin::isInitialized() const
{
    return m_initialized;
}

void PlivWidgetPlugin::initialize(QDesignerFormEditorInterface*)
{
    // No widget needs the form editor, so only the flag is kept and a repeated call changes
    // nothing.
    m_initialized = true;
}

QString PlivWidgetPlugin::domXml() const
{
    QString geometry;
    // The default QSize() is -1 by -1 and counts as empty, so the geometry property is left out.
    if (!m_entry.size.isEmpty()) {
        geometry = QStringLiteral("<property name=\"geometry\"><rect><x>0</x><y>0</y>"
                                  "<width>%1</width><height>%2</height></rect></property>")
                       .arg(m_entry.size.width())
                       .arg(m_entry.size.height());
    }
    // The class here must equal name(). The three texts are filled in by one arg() call, so a
    // percent sign in one is not taken for a placeholder. They are not escaped, so names must be
    // plain identifiers.
    return QStringLiteral("<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget></ui>")
        .arg(m_entry.className, m_entry.objectName, geometry);
}

PlivDesignerPlugins::PlivDesignerPlugins(QObject* parent)
    : QObject(parent)
{
    // Left invalid on purpose: domXml() then writes no geometry for the entries that use it.
    const QSize hint;
    const PlivWidgetPlugin::Entry entries[] = {
        entry("QColorEdit", "QWidget", "colorEdit", "Colour edit with a drop-down colour dialog", hint,
              make<QColorEdit>),
        entry("QColorComboBox", "QWidget", "colorComboBox", "Built-in colours and a custom colour", hint,
              make<QColorComboBox>),
        entry("QLineTypeComboBox", "QWidget", "lineTypeComboBox", "Standard line type names", hint,
              make<QLineTypeComboBox>),
        entry("QLineWeightComboBox", "QWidget", "lineWeightComboBox", "Line weights in millimetres", hint,
              make<QLineWeightComboBox>),
        entry("QLineWidthComboBox", "QWidget", "lineWidthComboBox", "Line weights drawn as sample lines", hint,
              make<QLineWidthComboBox>),
        entry("QRealSpin", "QWidget", "realSpin", "Real spin box whose step follows the cursor", hint,
              [](QWidget* parent) -> QWidget* { return new QRealSpin(parent); }),
        entry("QLineEditWithButton", "QWidget", "lineEditWithButton", "Line edit with a button at its right end",
              hint, make<QLineEditWithButton>),
        entry("QTitleBar", "QWidget", "titleBar", "Title bar that reports window requests", QSize(300, 31),
              make<QTitleBar>),
        entry("QPropertyViewTree", "PropertyView", "propertyView", "Property view of live QObjects",
              QSize(250, 300), make<QPropertyViewTree>),
        entry("QPropertyWidget", "PropertyWidget", "propertyWidget", "Property grid with a description pane",
              QSize(250, 300), make<QPropertyWidget>),
    };
    // Each plugin keeps its own copy of the entry, since the table ends with the constructor. The
    // plugins are children of this object, and the list only points to them.
    for (const PlivWidgetPlugin::Entry& e : entries)
        m_widgets.append(new PlivWidgetPlugin(e, this));
}

QList<QDesignerCustomWidgetInterface*> PlivDesignerPlugins::customWidgets() const
{
    // The caller gets a copy of the list, but the plugins still belong to this object.
    return m_widgets;
}
