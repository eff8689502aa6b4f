// RE2 for the checks room (core/Re2Bridge.cpp): Google's WebAssembly build
// of RE2 from npm (re2-wasm), loaded on first need. Patterns and texts
// arrive as bytes and go to RE2 one character per byte.
import { bytesToBinary } from './core.js';

function bridge(re2) {
  const compiled = new Map();
  let next = 0;
  return {
    lastError: '',
    compile(bytes) {
      const re = new re2.WrappedRE2(bytesToBinary(bytes), false, false, false);
      if (!re.ok()) {
        this.lastError = re.error();
        re.delete();
        return -1;
      }
      compiled.set(next, re);
      return next++;
    },
    search(handle, bytes) {
      const re = compiled.get(handle);
      return !!re && re.match(bytesToBinary(bytes), 0, false).index >= 0;
    },
    release(handle) {
      compiled.get(handle)?.delete();
      compiled.delete(handle);
    },
  };
}

let loading = null;
// The page: re2.js and re2.wasm beside it, as a classic script that sets a
// global Module (hence the one set up here first).
export function loadRe2() {
  if (globalThis.QuorbelRE2) return Promise.resolve();
  loading ??= (async () => {
    // The package instantiates its wasm synchronously; a page's main thread
    // compiles a module this size only asynchronously, so that is done first.
    const compiled = await WebAssembly.compileStreaming(fetch('re2.wasm'));
    await new Promise((resolve, reject) => {
      const module = {
        locateFile: (path) => path,
        instantiateWasm(imports, receive) {
          const instance = new WebAssembly.Instance(compiled, imports);
          receive(instance, compiled);
          return instance.exports;
        },
        onRuntimeInitialized: () => {
          globalThis.QuorbelRE2 = bridge(module);
          resolve();
        },
      };
      globalThis.Module = module;
      const script = document.createElement('script');
      script.src = 're2.js';
      script.onerror = () => reject(new Error('re2.js did not load'));
      document.head.append(script);
    });
  })().catch((e) => { loading = null; throw e; });
  return loading;
}

export { bridge as re2Bridge };
