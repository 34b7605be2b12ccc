#include <cstdio>

int main(int argc, char** argv) {
    std::puts("purrhaven");
    return 0;
}
