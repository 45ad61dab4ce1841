// The page's side of platform/web_files.cpp: a folder of the in-memory file system kept in
// IndexedDB. The game writes a file whole into a temporary one and renames it into place;
// the rename (or a removal) asks for one copy to IndexedDB once the game's code gives the
// page its turn, which is never in the middle of a save. One copy runs at a time, and a
// copy is one IndexedDB transaction: all of it lands, or none.
mergeInto(LibraryManager.library, {
  $BrixolFiles__deps: ['$PATH_FS'],
  $BrixolFiles: {
    folder: '',
    copying: false,
    again: false,
    planned: false,

    copy: function() {
      BrixolFiles.planned = false;
      if (BrixolFiles.copying) {
        BrixolFiles.again = true;
        return;
      }
      BrixolFiles.copying = true;
      FS.syncfs(false, function(error) {
        BrixolFiles.copying = false;
        if (error) err('brixol: the browser did not keep the files: ' + error);
        if (BrixolFiles.again) {
          BrixolFiles.again = false;
          BrixolFiles.copy();
        }
        if (Module['brixolFilesKept']) Module['brixolFilesKept']();
      });
    },

    changed: function(path) {
      // Paths come as the game gave them, most relative to its working folder.
      if (PATH_FS.resolve(path).indexOf(BrixolFiles.folder + '/') !== 0 || BrixolFiles.planned) return;
      BrixolFiles.planned = true;
      setTimeout(BrixolFiles.copy, 0);
    },
  },

  brixol_web_keep_files__deps: ['$BrixolFiles', '$FS', '$IDBFS', 'malloc'],
  brixol_web_keep_files: function(folder) {
    var path = UTF8ToString(folder);
    return Asyncify.handleSleep(function(wakeUp) {
      var done = function(problem) {
        if (!problem) {
          BrixolFiles.folder = path;
          // Every rename and removal in the file system passes here first.
          var rename = FS.rename, unlink = FS.unlink;
          FS.rename = function(from, to) {
            rename(from, to);
            BrixolFiles.changed(to);
          };
          FS.unlink = function(path) {
            unlink(path);
            BrixolFiles.changed(path);
          };
          wakeUp(0);
          return;
        }
        var size = lengthBytesUTF8(problem) + 1, out = _malloc(size);
        stringToUTF8(problem, out, size);
        wakeUp(out);
      };
      try {
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
      } catch (e) {
        setTimeout(function() {
          done('This browser gives the page no room for files (' + e + '): your high scores and keys will not be kept.');
        }, 0);
        return;
      }
      FS.syncfs(true, function(error) {
        done(error ? 'This browser keeps no files for this page (' + (error.message || error) +
                     '): your high scores and keys will not be kept.' : '');
      });
    });
  },
});
