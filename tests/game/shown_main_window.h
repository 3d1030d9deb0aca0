// A main window after start-up, shown and active, with its settings file in a folder of the
// test's own.  Every draw is 0, so each word is the first of the easy set, laid in row 1.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "fixed_draws.h"
#include "game/form1.h"

class ShownForm1 {
public:
    ShownForm1()
        : form(std::make_unique<Form1>(book, random,
                                       std::filesystem::path(dir.path().toStdString()) / "LEXPK.INI"))
    {
        form->Load();
        active = QTest::qWaitForWindowActive(form.get());
    }
    ~ShownForm1() { form->close(); }

    template <typename T = QWidget>
    T* control(const QString& name) const { return form->findChild<T*>(name); }
    QLineEdit* square(int i) const { return control<QLineEdit>(QString("Text(%1)").arg(i)); }
    QLineEdit* answer() const { return control<QLineEdit>("Answer"); }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    QTemporaryDir dir;
    ScoreBook book;
    FixedDraws random;
    std::unique_ptr<Form1> form;
    bool active = false;
};
