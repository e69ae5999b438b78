/*
 * Bottom of the chain: a constant 1, calling no other layer.
 */
#include "low/Low.h"

int low() {
    return 1;
}
