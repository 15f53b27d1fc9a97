#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("Music");
    window.setWindowTitle("Vantrak 2.0");
    window.resize(640, 400);
    window.show();
    return app.exec();
}
