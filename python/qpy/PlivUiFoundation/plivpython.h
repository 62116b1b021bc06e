// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

// Support code of the Python bindings: what the library takes as a slot name or a C++
// callable, made from or into Python callables.
#ifndef PLIVUIFOUNDATION_PYTHON_PLIVPYTHON_H
#define PLIVUIFOUNDATION_PYTHON_PLIVPYTHON_H

#include <Python.h>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>

// A strong reference to a Python object that may outlive the interpreter: the library keeps
// creators in statics destroyed after Python has finalised, when the reference is let go.
class PlivPyRef
{
public:
    explicit PlivPyRef(PyObject* object);
    PlivPyRef(const PlivPyRef& other);
    PlivPyRef& operator=(const PlivPyRef&) = delete;
    ~PlivPyRef();
    PyObject* get() const { return object; }

private:
    PyObject* object;
};

// A slot for the library's string connections ("1fire()") that calls a Python callable with
// no arguments; a child of the widget whose signal it serves.
class PlivPySlot : public QObject
{
    Q_OBJECT

public:
    PlivPySlot(PyObject* callable, QObject* parent);

public Q_SLOTS:
    void fire();

private:
    PlivPyRef callable;
};

// A Python callable that invokes member (in SLOT() form, without arguments) of receiver while
// it lives; it accepts and drops any arguments, so any signal can be connected to it.
PyObject* plivSlotCallable(QObject* receiver, const char* member);

// Ends a wrapped C++ object the way sip.delete() does, for the context managers.
bool plivDeleteWrapped(PyObject* wrapper);

#endif // PLIVUIFOUNDATION_PYTHON_PLIVPYTHON_H
