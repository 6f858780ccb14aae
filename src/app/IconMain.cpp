// tavrilo-icon SIZE OUT.png: writes the program's icon as a PNG file of
// SIZE × SIZE pixels. The build makes the icon theme's PNG sizes with it.

#include "draw/AppIconPaint.h"

#include <QString>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Использование: tavrilo-icon РАЗМЕР ФАЙЛ.png\n";
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[1]).toInt();
    if (size < 1 || size > 1024) {
        std::cerr << "Размер от 1 до 1024: " << argv[1] << "\n";
        return 2;
    }
    if (!AppIconImage(size).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::cerr << "Не записать файл " << argv[2] << "\n";
        return 2;
    }
    return 0;
}
