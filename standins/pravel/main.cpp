// PRAVEL stand-in: the outside input checker that the calculation run starts
// first. The run only reads its exit code (0 go on, 1 stop); this stand-in
// finds nothing to object to and ends at once with 0.
int main() { return 0; }
