/*
 * Gives the four shared selection variables their single definition, all zero.
 */
#include "flow/flow_global.h"

int whichGame = 0;
int persentLevel = 0;
int kindIndex = 0;
int sectionIndex = 0;
