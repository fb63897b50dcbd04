#include "res/resources.h"

#include <QtCore/QtGlobal>

void InitCorvaneResources()
{
    // Must stand outside any namespace: it names the initialiser rcc generated for resource "corvane".
    Q_INIT_RESOURCE(corvane);
}
