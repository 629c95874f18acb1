#pragma once
// A window's control by its objectName; a missing one fails the test.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

template <class T>
T* control(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}
