// The one source of the program that only gives its precompiled header to the test programs.
int main()
{
    return 0;
}
