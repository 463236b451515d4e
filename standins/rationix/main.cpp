// rn: the stand-in of the outside feed formulation program, started by the Feeds command.
#include "standins/rationix/rationix.h"

int main(int argc, char** argv) { return rationix::RunStandIn(argc, argv); }
