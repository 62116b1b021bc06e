// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMEDITOR_P_H
#define PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMEDITOR_P_H

#include <QtCore/QVariant>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>
#include <type_traits>

namespace pliv {

// The editor of an item that edits its value with one kind of widget: Editor, read with Get
// and shown with Set. An item makes it in createEditor and answers editorData and
// setEditorData through it; a widget of any other kind (one a subclass made) is the base
// class's to handle, so read and write tell the item when to hand it on.
template <typename Editor, auto Get, auto Set>
struct ItemEditor
{
    using Value = std::decay_t<std::invoke_result_t<decltype(Get), const Editor*>>;

    // A new editor under parent, set up by configure(Editor&).
    template <typename Configure>
    static Editor* create(QWidget* parent, Configure configure)
    {
        auto* editor = new Editor(parent);
        configure(*editor);
        return editor;
    }

    // The value editor holds, or nothing when it is no Editor.
    static std::optional<QVariant> read(QWidget* editor)
    {
        if (const auto* typed = qobject_cast<Editor*>(editor))
            return QVariant::fromValue(std::invoke(Get, typed));
        return std::nullopt;
    }

    // Shows value in editor; false, and nothing shown, when editor is no Editor.
    static bool write(QWidget* editor, const QVariant& value)
    {
        auto* typed = qobject_cast<Editor*>(editor);
        if (!typed)
            return false;
        std::invoke(Set, typed, value.value<Value>());
        return true;
    }
};

} // namespace pliv

#endif // PLIVUIFOUNDATION_PROPERTYWIDGET_ITEMEDITOR_P_H
