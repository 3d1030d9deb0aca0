// The floor for start-up: a bare Qt Widgets window of the game's size, built with the same
// compiler, flags and Qt as the game.  With --text it also shows one line of text, which is
// what starting Qt's font system costs any window that shows text.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QMainWindow window;
    window.setWindowTitle(text ? "Bare window with text" : "Bare window");
    if (text)
        window.setCentralWidget(new QLabel("APPLE"));
    window.resize(316, 294);
    window.show();
    return app.exec();
}
