// SPDX-FileCopyrightText: 2026 PlivUiFoundation authors
// SPDX-License-Identifier: BSD-3-Clause

#include "plivpython.h"

#include <QtCore/QMetaObject>

PlivPyRef::PlivPyRef(PyObject* object)
    : object(object)
{
    // The count is raised without taking the GIL, so the caller must already hold it; a null
    // object is accepted.
    Py_XINCREF(object);
}

PlivPyRef::PlivPyRef(const PlivPyRef& other)
    : object(other.object)
{
    // Copies may be made where the GIL is not held, so it is taken here; once the interpreter is
    // finalized, the count is left alone.
    if (object && Py_IsInitialized()) {
        PyGILState_STATE gil = PyGILState_Ensure();
        Py_INCREF(object);
        PyGILState_Release(gil);
    }
}

PlivPyRef::~PlivPyRef()
{
    if (object && Py_IsInitialized()) {
        PyGILState_STATE gil = PyGILState_Ensure();
        Py_DECREF(object);
        PyGILState_Release(gil);
    }
}

PlivPySlot::PlivPySlot(PyObject* callable, QObject* parent)
    : QObject(parent)
    , callable(callable)
{
}

void PlivPySlot::fire()
{
    PyGILState_STATE gil = PyGILState_Ensure();
    // Null arguments mean the callable is called with none.
    PyObject* result = PyObject_CallObject(callable.get(), nullptr);
    // Like PyQt's own slots: the error goes to sys.excepthook, never into the event loop.
    if (result)
        Py_DECREF(result);
    else
        PyErr_Print();
    PyGILState_Release(gil);
}

namespace {

struct SlotTarget
{
    // Becomes null when the receiver is destroyed, so a callable that Python still holds then does
    // nothing.
    QPointer<QObject> receiver;
    QByteArray method;
};

const char* const SlotTargetName = "PlivUiFoundation.slot";

void dropSlotTarget(PyObject* capsule)
{
    delete static_cast<SlotTarget*>(PyCapsule_GetPointer(capsule, SlotTargetName));
}

PyObject* callSlotTarget(PyObject* capsule, PyObject*)
{
    auto* target = static_cast<SlotTarget*>(PyCapsule_GetPointer(capsule, SlotTargetName));
    if (target && target->receiver)
        QMetaObject::invokeMethod(target->receiver, target->method.constData());
    Py_RETURN_NONE;
}

// Must stay static: function objects made from it keep a pointer to it.
PyMethodDef slotTargetMethod = {"changed", callSlotTarget, METH_VARARGS,
                                "Tells the property view that the editor's value changed."};

} // namespace

PyObject* plivSlotCallable(QObject* receiver, const char* member)
{
    // invokeMethod wants the bare name: "1commit()" loses its digit, then is cut at index 6,
    // leaving "commit".
    QByteArray method(member ? member : "");
    // SLOT() puts a code digit first and the argument list last.
    if (!method.isEmpty() && method.at(0) >= '0' && method.at(0) <= '9')
        method.remove(0, 1);
    const int open = method.indexOf('(');
    if (open >= 0)
        method.truncate(open);
    PyObject* capsule = PyCapsule_New(new SlotTarget{receiver, method}, SlotTargetName, dropSlotTarget);
    if (!capsule)
        return nullptr;
    PyObject* function = PyCFunction_New(&slotTargetMethod, capsule);
    // The function holds its own reference to the capsule, so the SlotTarget is deleted along with
    // the function, or right here if creating it failed.
    Py_DECREF(capsule);
    return function;
}

bool plivDeleteWrapped(PyObject* wrapper)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    PyObject* sip = PyImport_ImportModule("PyQt6.sip");
#else
    PyObject* sip = PyImport_ImportModule("PyQt5.sip");
#endif
    if (!sip)
        return false;
    // The caller must hold the GIL; on false the Python exception is still set.
    PyObject* result = PyObject_CallMethod(sip, "delete", "O", wrapper);
    Py_DECREF(sip);
    if (!result)
        return false;
    Py_DECREF(result);
    return true;
}
