// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#ifndef PLIVDESIGNERPLUGINS_H
#define PLIVDESIGNERPLUGINS_H

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QtCore/QObject>

#include <functional>

// One standalone widget of the library as Qt Designer sees it.
class PlivWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface
{
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    struct Entry
    {
        QString className;
        QString header;     // as a host includes it, relative to the include directory
        QString objectName; // the name a new widget gets on a form
        QString toolTip;
        QSize size; // initial size on a form; empty for the widget's size hint
        std::function<QWidget*(QWidget*)> create;
    };

    PlivWidgetPlugin(Entry entry, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;

private:
    Entry m_entry;
    bool m_initialized = false;
};

// The plugin Designer loads: every standalone widget in the "PlivUiFoundation" group.
class PlivDesignerPlugins : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit PlivDesignerPlugins(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

#endif // PLIVDESIGNERPLUGINS_H
