/*
 * Middle of the chain: adds one to the bottom's 1, giving 2.
 */
#include "mid/Mid.h"

#include "low/Low.h"

int mid() {
    return low() + 1;
}
