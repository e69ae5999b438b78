/*
 * Top of a three-level call chain, adding one to give 3.
 */
#include "high/High.h"

#include "mid/Mid.h"

int high() {
    return mid() + 1;
}
