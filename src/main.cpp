// The game's entry point: reads the command line and hands over to the application.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("Peaks");
    return 0;
}
