// The library only carries the compiled translations as resources.
