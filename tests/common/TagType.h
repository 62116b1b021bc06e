// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef TESTS_COMMON_TAGTYPE_H
#define TESTS_COMMON_TAGTYPE_H

#include <PlivUiFoundation/PropertyView/QPropertyViewEditorFactory.h>

#include <QtCore/QDataStream>
#include <QtCore/QMetaType>
#include <QtWidgets/QLineEdit>

// A host value type that takes part in the text conversions through its stream operators.
struct Tag
{
    QString text;
    bool operator==(const Tag& other) const { return text == other.text; }
};
Q_DECLARE_METATYPE(Tag)

inline QDataStream& operator<<(QDataStream& stream, const Tag& tag)
{
    return stream << tag.text;
}

inline QDataStream& operator>>(QDataStream& stream, Tag& tag)
{
    return stream >> tag.text;
}

inline void registerTagType()
{
    qRegisterMetaType<Tag>("Tag");
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    qRegisterMetaTypeStreamOperators<Tag>("Tag"); // Qt 6 finds the stream operators by itself
#endif
}

// A host editor for Tag values: a line edit, named so that tests can find it, whose text is
// the tag.
class TagLineEditFactory : public QPropertyViewEditorFactory
{
public:
    explicit TagLineEditFactory(const QString& editName)
        : editName(editName) {}
    QWidget* createEdit(QWidget* parent) override
    {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(editName);
        return edit;
    }
    void connect(QWidget* editor, QObject* receiver, const char* member) override
    {
        QObject::connect(editor, SIGNAL(textEdited(QString)), receiver, member);
    }
    QVariant getValue(QWidget* editor) override
    {
        return QVariant::fromValue(Tag{static_cast<QLineEdit*>(editor)->text()});
    }
    void setValue(QWidget* editor, const QVariant& value) override
    {
        static_cast<QLineEdit*>(editor)->setText(value.value<Tag>().text);
    }

private:
    QString editName;
};

#endif // TESTS_COMMON_TAGTYPE_H
