/*
 * Declares the bottom function, which the middle layer calls.
 */
#pragma once

int low();
