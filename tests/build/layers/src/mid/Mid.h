/*
 * Declares the middle function, the only one the top calls.
 */
#pragma once

int mid();
