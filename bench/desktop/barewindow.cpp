// The yardstick for start-up: a Qt Widgets window with one label, set up as Vantrak sets up
// its application.

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QLabel label("Vantrak");
    label.setWindowTitle("Bare window");
    label.show();
    return app.exec();
}
