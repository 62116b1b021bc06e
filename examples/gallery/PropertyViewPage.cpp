// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "PropertyViewPage.h"

#include "Drawing.h"

#include <PlivUiFoundation/PropertyView/QPropertyViewBatch.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewItem.h>
#include <PlivUiFoundation/PropertyView/QPropertyViewModel.h>
#include <PlivUiFoundation/QWidget/QLineTypeComboBox.h>
#include <PlivUiFoundation/QWidget/QLineWeightComboBox.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QVBoxLayout>

namespace {

// Edits a value with one of the library's combo boxes; subclasses move the value in and out.
template <typename Combo>
class ComboEditor : public QPropertyViewEditorFactory
{
public:
    // Combo needs a constructor that takes the parent widget. The view gets the editor back as a
    // plain QWidget, which combo() casts down again.
    QWidget* createEdit(QWidget* parent) override { return new Combo(parent); }
    void connect(QWidget* editor, QObject* receiver, const char* member) override
    {
        // The receiver's slot arrives as a SLOT() string, so the string form of connect is needed,
        // and the slot may take an int or nothing. QObject:: is spelt out because an unqualified
        // call would find this class's own connect().
        QObject::connect(editor, SIGNAL(currentIndexChanged(int)), receiver, member);
    }

protected:
    // The cast is unchecked: editor must be a widget that createEdit() of the same Combo type
    // made.
    static Combo* combo(QWidget* editor) { return static_cast<Combo*>(editor); }
};

// A line type name, picked from the line type combo box.
class LineTypeEditor : public ComboEditor<QLineTypeComboBox>
{
public:
    // The value travels as a QString, while the combo box works with std::wstring; setValue()
    // converts the other way.
    QVariant getValue(QWidget* editor) override { return QString::fromStdWString(combo(editor)->currentLineType()); }
    void setValue(QWidget* editor, const QVariant& value) override
    {
        // A value that has no string form reaches the combo box as an empty name.
        combo(editor)->setCurrentLineType(value.toString().toStdWString());
    }
};

// A line weight in hundredths of a millimetre, picked from the line weight combo box.
class LineWeightEditor : public ComboEditor<QLineWeightComboBox>
{
public:
    // Stored as a plain int rather than the enum, since setValue() reads it back with toInt().
    QVariant getValue(QWidget* editor) override { return static_cast<int>(combo(editor)->currentLineWeight()); }
    void setValue(QWidget* editor, const QVariant& value) override
    {
        // The number is the enumerator's own value, so 25 selects the 0.25 mm weight. toInt()
        // gives 0 for a value that is not a number.
        combo(editor)->setCurrentLineWeight(static_cast<sevo::LineWidth>(value.toInt()));
    }
};

// Items keep a plain pointer to their factory, so the factories outlive every tree.
LineTypeEditor lineTypeEditor;
// Neither editor class adds data members: each call is handed the widget it works on, so one
// instance can serve the rows of all entities.
LineWeightEditor lineWeightEditor;

} // namespace

void GalleryPropertyTree::addMenuItems(QMenu* menu)
{
    addStandardMenuItems(menu);
    menu->addSeparator();
    QAction* reset = menu->addAction(QStringLiteral("Reset Drawing"));
    // The tree knows nothing of the drawing and only announces the request; the page's constructor
    // connects the signal to Drawing::reset.
    connect(reset, &QAction::triggered, this, &GalleryPropertyTree::resetRequested);
}

// The canvas is built from m_drawing, so m_drawing has to stay declared before m_canvas in the
// class: members are initialised in declaration order.
PropertyViewPage::PropertyViewPage(QWidget* parent)
    : QWidget(parent)
    , m_drawing(new Drawing(this))
    , m_tree(new GalleryPropertyTree)
    , m_canvas(new DrawingCanvas(m_drawing))
    , m_filter(new QLineEdit)
    , m_search(new QLineEdit)
    , m_autoUpdate(new QCheckBox(QStringLiteral("Auto update")))
{
    m_filter->setPlaceholderText(QStringLiteral("Filter rows"));
    m_filter->setClearButtonEnabled(true);
    m_search->setPlaceholderText(QStringLiteral("Search names"));
    m_search->setClearButtonEnabled(true);
    // Set before toggled() is connected below, so the tree's slot is not called for it. Box and
    // tree agree only as long as the tree itself starts with auto update on.
    m_autoUpdate->setChecked(true);
    m_autoUpdate->setToolTip(QStringLiteral("Off: edits are held (red) until \"Update dirty\""));
    auto* updateDirty = new QPushButton(QStringLiteral("Update dirty"));
    auto* printChanged = new QPushButton(QStringLiteral("Print changed"));
    printChanged->setToolTip(QStringLiteral("Writes the changed values to the standard error stream"));

    // Values field by field, flags as check boxes, units, checked text and typed editors.
    m_tree->setEditingFeatures(QPropertyViewModel::AllEditingFeatures);
    // Attributes are tied to a class and a property name, not to rows, so they can be set before
    // any row exists. They are set once here, while showDrawing() refills the rows again and
    // again.
    const QMetaObject* entityClass = &DrawingEntity::staticMetaObject;
    const QString geometry = QStringLiteral("geometry");
    m_tree->setAttribute(entityClass, geometry, QPropertyViewModel::SuffixAttribute, QStringLiteral(" mm"));
    m_tree->setAttribute(entityClass, geometry, QPropertyViewModel::DecimalsAttribute, 1);
    m_tree->setAttribute(entityClass, geometry, QPropertyViewModel::SingleStepAttribute, 0.5);
    const QString rotation = QStringLiteral("rotation");
    m_tree->setAttribute(entityClass, rotation, QPropertyViewModel::SuffixAttribute, QStringLiteral("°"));
    m_tree->setAttribute(entityClass, rotation, QPropertyViewModel::DecimalsAttribute, 1);
    // 24 steps of 15 make a full turn, so stepping up or down from 0 lands exactly on the limits
    // 360 and -360 set below.
    m_tree->setAttribute(entityClass, rotation, QPropertyViewModel::SingleStepAttribute, 15.0);
    m_tree->setAttribute(entityClass, rotation, QPropertyViewModel::MinimumAttribute, -360.0);
    m_tree->setAttribute(entityClass, rotation, QPropertyViewModel::MaximumAttribute, 360.0);

    // The first fill has to be asked for: selectionChanged is connected only further down, and it
    // fires on later changes alone.
    showDrawing();
    // Deep rows: give the names room instead of fitting the columns at the first show.
    m_tree->setResizeOnShow(false);
    m_tree->header()->resizeSection(0, 200);

    // The filter applies at each change of the text, the search only when Enter is pressed.
    connect(m_filter, &QLineEdit::textChanged, m_tree, &QPropertyViewTree::setFilter);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { m_tree->search(m_search->text()); });
    // The tree's own commands, as its context menu offers them.
    connect(m_autoUpdate, SIGNAL(toggled(bool)), m_tree, SLOT(autoUpdateSlot(bool)));
    // Both slots of this form are looked up by name at run time. Renaming one still compiles; the
    // control then does nothing and Qt prints a warning.
    connect(updateDirty, SIGNAL(clicked()), m_tree, SLOT(updateDirtySlot()));
    connect(printChanged, &QPushButton::clicked, m_tree, &QPropertyViewTree::printChangedSlot);
    connect(m_tree, &GalleryPropertyTree::resetRequested, m_drawing, &Drawing::reset);
    // The rows follow the entities by themselves (their properties announce changes).
    connect(m_canvas, &DrawingCanvas::selectionChanged, this, &PropertyViewPage::showDrawing);

    auto* tools = new QHBoxLayout;
    tools->addWidget(m_filter);
    tools->addWidget(m_search);
    tools->addWidget(m_autoUpdate);
    tools->addWidget(updateDirty);
    tools->addWidget(printChanged);

    auto* splitter = new QSplitter;
    // The tree and the canvas were made without a parent; the splitter takes ownership of them
    // here.
    splitter->addWidget(m_tree);
    splitter->addWidget(m_canvas);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    // These act as a ratio, because QSplitter fits them to the width it really has: at 1800 pixels
    // they give about 940 and 860.
    splitter->setSizes({470, 430});

    auto* hint = new QLabel(QStringLiteral("Click a shape to select it, Ctrl+click to select several: their common "
                                           "properties come first, differing values left empty. Drag to move the "
                                           "selection. Double-click a value to edit it, or open it to edit one field "
                                           "or flag; right-click for the commands."));
    // Without wrapping, the hint's one long line would set the minimum width of the whole page.
    hint->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);
    layout->addWidget(hint);
}

// Rebuilds every row: first the group for the selection, then each entity of the drawing. A
// selected entity therefore appears twice, in the shared rows and under its own name.
void PropertyViewPage::showDrawing()
{
    {
        // One reset for the whole view, however many properties it shows.
        QPropertyViewBatch batch(m_tree);
        // Clearing and refilling both belong inside the batch, which ends at the closing brace.
        m_tree->clear();
        showSelection(m_canvas->selection());
        for (DrawingEntity* entity : m_drawing->entities())
            showEntity(entity);
    }
    // Has to follow the batch, as a reset makes a tree view forget which rows are open. Each
    // rebuild also reopens rows the user had collapsed.
    m_tree->expandAll();
}

void PropertyViewPage::showSelection(const QList<DrawingEntity*>& entities)
{
    // With nothing selected there is no group at all; the front() calls below also need at least
    // one entity.
    if (entities.isEmpty())
        return;
    // The count is part of the group's name, and the name is reused for the label subgroup and the
    // row lookups. Three entities give "Selection (3)", "Selection (3)/Label" and "Selection
    // (3).lineType".
    const QString group = QStringLiteral("Selection (%1)").arg(entities.size());
    QList<QObject*> shapes;
    QList<QObject*> labels;
    for (DrawingEntity* entity : entities) {
        shapes << entity;
        labels << entity->label();
    }
    m_tree->addObjects(group, shapes);
    m_tree->addObjects(group + QStringLiteral("/Label"), labels);
    // The drawing's own editors for line types and weights, on the rows of all of them.
    QPropertyViewModel* model = m_tree->propertyModel();
    // The path must repeat the group name given to addObjects(). Asking through the first entity
    // is enough, since a common property has one row for all of them. The row may be missing,
    // hence the check.
    if (QPropertyViewItem* row = model->propertyItem(shapes.front(), group + QStringLiteral(".lineType"), true))
        row->setEditorFactory(&lineTypeEditor);
    if (QPropertyViewItem* row = model->propertyItem(shapes.front(), group + QStringLiteral(".lineWeight"), true))
        row->setEditorFactory(&lineWeightEditor);
}

void PropertyViewPage::showEntity(DrawingEntity* entity)
{
    // The object name becomes one step of the path, so an entity named "Box" gets its rows under
    // "Drawing/Box". Two entities of the same name would get the same path.
    const QString base = QStringLiteral("Drawing/") + entity->objectName();
    QPropertyViewModel* model = m_tree->propertyModel();
    // The third argument is the property's name on the object, the fourth the caption shown.
    // Property names are plain strings here and in the constructor's attributes, so renaming a
    // property means changing both places; the compiler will not notice.
    model->addProperty(base + QStringLiteral("/Geometry"), entity, QStringLiteral("geometry"), QStringLiteral("Bounds"));
    model->addProperty(base + QStringLiteral("/Geometry"), entity, QStringLiteral("rotation"), QStringLiteral("Rotation"));
    model->addProperty(base + QStringLiteral("/Geometry"), entity, QStringLiteral("shape"), QStringLiteral("Shape"));
    model->addProperty(base + QStringLiteral("/Style"), entity, QStringLiteral("color"), QStringLiteral("Colour"));
    model->addProperty(base + QStringLiteral("/Style"), entity, QStringLiteral("lineType"), QStringLiteral("Line type"))
        ->setEditorFactory(&lineTypeEditor);
    model->addProperty(base + QStringLiteral("/Style"), entity, QStringLiteral("lineWeight"), QStringLiteral("Line weight"))
        ->setEditorFactory(&lineWeightEditor);
    model->addProperty(base + QStringLiteral("/Style"), entity, QStringLiteral("filled"), QStringLiteral("Filled"));
    model->addProperty(base + QStringLiteral("/Style"), entity, QStringLiteral("markers"), QStringLiteral("Markers"));
    model->addProperty(base, entity, QStringLiteral("created"), QStringLiteral("Created"));
    // The label is an object of its own, so its rows are bound to it and not to the entity.
    DrawingLabel* label = entity->label();
    model->addProperty(base + QStringLiteral("/Label"), label, QStringLiteral("text"), QStringLiteral("Text"));
    model->addProperty(base + QStringLiteral("/Label"), label, QStringLiteral("font"), QStringLiteral("Font"));
    model->addProperty(base + QStringLiteral("/Label"), label, QStringLiteral("alignment"), QStringLiteral("Alignment"));
    model->addProperty(base + QStringLiteral("/Label"), label, QStringLiteral("visible"), QStringLiteral("Visible"));
}
