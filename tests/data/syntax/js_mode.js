var r = /a\/b/g; x = a // b
}
{ </script> 'a
b' $
