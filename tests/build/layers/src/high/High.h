/*
 * Declares the top function without exposing the layers it calls.
 */
#pragma once

int high();
